// A harmless program for FakeGameProcess on Windows, which has no sleep of its
// own to copy: it waits until it is ended.

#include <chrono>
#include <thread>

int main()
{
  std::this_thread::sleep_for(std::chrono::hours(1));
}
