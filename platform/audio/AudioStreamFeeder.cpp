/*
 * Runs a thread that takes strong references to the live streams under the lock, refills them
 * without it, then sleeps until the period ends, a stream is added or the feeder stops. Disk reads
 * thus never hold up Add().
 */
#include "platform/audio/AudioStreamFeeder.h"

#include <chrono>

#include "platform/audio/AudioStream.h"

namespace tf {
namespace {
constexpr auto kPeriod = std::chrono::milliseconds(10);
}  // namespace

AudioStreamFeeder::AudioStreamFeeder() : thread_([this] { Loop(); }) {}

AudioStreamFeeder::~AudioStreamFeeder() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the thread cannot miss it between testing its condition and going to
    // sleep.
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void AudioStreamFeeder::Add(const std::shared_ptr<AudioStream>& stream) {
  {
    std::lock_guard lock(mutex_);
    streams_.push_back(stream);
    added_ = true;
  }
  wake_.notify_all();
}

std::vector<std::shared_ptr<AudioStream>> AudioStreamFeeder::TakeLive() {
  std::vector<std::shared_ptr<AudioStream>> live;
  std::erase_if(streams_, [&](const std::weak_ptr<AudioStream>& weak) {
    std::shared_ptr<AudioStream> stream = weak.lock();
    if (!stream || stream->finished()) return true;
    live.push_back(std::move(stream));
    return false;
  });
  return live;
}

void AudioStreamFeeder::Loop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    std::vector<std::shared_ptr<AudioStream>> live = TakeLive();
    // Cleared in the same locked stretch that copied the list: an Add() during the refills sets it
    // again, and the wait below returns at once.
    added_ = false;
    lock.unlock();
    for (const std::shared_ptr<AudioStream>& stream : live) stream->Refill();
    live.clear();  // may free a stream the game has let go of: here, not on the audio callback
    lock.lock();
    wake_.wait_for(lock, kPeriod, [this] { return stopping_ || added_; });
  }
}

}  // namespace tf
