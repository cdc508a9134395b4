/*
 * Averages a fixed ring of values, where add() overwrites the oldest slot.
 */
#include "vorrel/debug/VorRating.h"

#include <numeric>

// _data is sized from _size, so _size must stay declared before it.
VorRating::VorRating(uint32_t size, double initial) : _size(size == 0 ? 1 : size), _data(_size, initial) {}

void VorRating::add(double value) {
    _data[_ind] = value;
    _ind = (_ind + 1) % _size;
}

double VorRating::average() const {
    return std::accumulate(_data.begin(), _data.end(), 0.0) / _size;
}
