#pragma once

/// Where random draws come from. Rules take one as an argument, so a test can script every draw.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// A real drawn uniformly from [0, 1).
    virtual double next() = 0;
};
