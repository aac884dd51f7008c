#pragma once

// Pauses and yields that keep the windows painted but take no user input, so that no
// command can start while an operation runs.
class WaitService
{
public:
    virtual ~WaitService() = default;
    virtual void sleep(int milliseconds) = 0;
    // Lets pending paints and timers run once.
    virtual void yield() = 0;
};

// Sleeps on a precise timer: a stated duration is kept to the millisecond, not within 5 %.
class QtWaitService : public WaitService
{
public:
    void sleep(int milliseconds) override;
    void yield() override;
};
