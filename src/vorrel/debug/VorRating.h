#pragma once
// A ring of samples with their average; slots not yet written count with the initial value.
#include <cstdint>
#include <vector>

class VorRating {
public:
    // A size of 0 gives 1.
    explicit VorRating(uint32_t size, double initial = 0);

    void add(double value);
    double average() const;

    uint32_t _size;
    uint32_t _ind = 0;
    std::vector<double> _data;
};
