#pragma once
// The fixture of a window test that opens child windows as the game does,
// without the game's own main window: a plain main window with an area of
// child windows, registered as the game's; every window closed and the
// clock reset afterwards. A test suite adds its game and its own set-up.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

#include "platform/Platform.h"
#include "ui/platform/WindowRegistry.h"

class ChildWindowAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ui().ResetClock();
        main_ = std::make_unique<QMainWindow>();
        area_ = new QMdiArea(main_.get());
        main_->setCentralWidget(area_);
        main_->resize(1000, 800);
        main_->show();
        SetMainWindow(main_.get(), area_);
    }
    void TearDown() override {
        UnloadAllForms();
        QCoreApplication::processEvents();
        SetMainWindow(nullptr, nullptr);
        main_.reset();
        Ui().ResetClock();
    }
    // The frame of the open child window `w` in the area.
    static QMdiSubWindow* Frame(Window w) { return qobject_cast<QMdiSubWindow*>(OpenForm(w)->parentWidget()); }

    std::unique_ptr<QMainWindow> main_;
    QMdiArea* area_ = nullptr;
};
