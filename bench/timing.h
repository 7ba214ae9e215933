// Clocks, medians and the yardstick. All times are in seconds.
#pragma once

#include <ctime>
#include <functional>
#include <vector>

constexpr int YARDSTICK_PIXELS = 1920 * 1080;

inline double ReadClock(clockid_t nClock)
{
    timespec now;
    clock_gettime(nClock, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

// The calling thread's processor time, which leaves out other programs and waits for the disk.
double TimeOf(const std::function<void()>& work);

double Percentile(std::vector<double> aValues, double fPerCent);
double Median(std::vector<double> aValues);
double MedianOf(int nRepeats, const std::function<double()>& measure);

// One palette look-up for each pixel of a frame, 8 bits to 32. A machine's speed drifts, so it is timed
// anew beside each measurement.
double TimeYardstick();
