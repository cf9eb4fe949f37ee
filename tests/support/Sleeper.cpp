// A harmless program for FakeGameProcess: it waits until it is ended, whatever
// arguments it is given (a game's "+set fs_game missionpack" among them).

#include <chrono>
#include <thread>

int main()
{
  std::this_thread::sleep_for(std::chrono::hours(1));
}
