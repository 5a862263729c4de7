// A program's window under test, with every box it shows answered by a scripted prompter. A test
// class derives from it, opens the window in init() and closes it in cleanup(); whatever the
// window should start with (a port list, a pseudo-terminal) is made before openWindow().
#pragma once

#include "ScriptedPrompter.h"

#include <memory>

namespace vantrel::test {

template <typename Form> struct WindowFixture {
    ScriptedPrompter prompts;
    std::unique_ptr<PrompterScope> scope;
    std::unique_ptr<Form> form;

    // A fresh prompter, installed, and a fresh window that uses it.
    void openWindow() {
        prompts = {};
        scope = std::make_unique<PrompterScope>(prompts);
        form = std::make_unique<Form>();
    }

    // The window first, so nothing it does on the way out meets a missing prompter.
    void closeWindow() {
        form.reset();
        scope.reset();
    }
};

} // namespace vantrel::test
