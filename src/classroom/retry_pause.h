#pragma once

// The pause before the sender tries again: it doubles with every failure
// up to a ceiling, so an absent server is not hammered by a whole class,
// and starts over after a success.
class TRetryPause {
public:
    TRetryPause(int firstMs, int longestMs) : First_(firstMs), Longest_(longestMs), Next_(firstMs) {}

    // The pause after one more failure.
    int Failed() {
        const int pause = Next_;
        Next_ = Next_ > Longest_ / 2 ? Longest_ : Next_ * 2;
        return pause;
    }
    void Succeeded() { Next_ = First_; }

private:
    int First_;
    int Longest_;
    int Next_;
};
