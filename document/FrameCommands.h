// Commands of the main window that live beside it (the application attaches
// them once the window is made); the window keeps them for its lifetime.
#pragma once

class IFrameCommands
{
  public:
    virtual ~IFrameCommands() = default;
};
