// How much a frame of sound costs: the silent backend's clock over many voices, and whole
// engine frames with the audio manager's background tune and tracks running. Prints heap
// allocations per frame once warm (the target is zero).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "game/core/AudioManager.h"
#include "support/AllocCounter.h"

namespace {

std::shared_ptr<cacao::AudioClip> Clip(float seconds) {
  auto frames = static_cast<std::size_t>(seconds * 1000.0f);
  return std::make_shared<cacao::AudioClip>("bench", 1000, 1, std::vector<std::int16_t>(frames, 0));
}

void SilentBackendUpdate(benchmark::State& state) {
  cacao::SilentAudioBackend audio;
  const auto voices = static_cast<int>(state.range(0));
  auto clip = Clip(3.0f);
  for (int i = 0; i < voices; ++i) audio.Play(clip, {.volume = 1.0f, .loop = true});
  audio.Update(1.0f / 60.0f);
  const std::uint64_t before = cacao::bench::AllocationCount();
  for (auto _ : state) audio.Update(1.0f / 60.0f);
  state.counters["allocs/frame"] =
      static_cast<double>(cacao::bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(SilentBackendUpdate)->Arg(8)->Arg(64);

void FrameWithMusicAndTracks(benchmark::State& state) {
  auto data = std::filesystem::temp_directory_path() / "cacao-audio-bench";
  cacao::EngineOptions options;
  options.dataFolder = data;
  cacao::Engine engine(options);
  cacao::AudioManager* manager = cacao::AudioManager::Instance();
  manager->PlayBgMusic("Audio/bgm", true, true, true);
  manager->PlayMusic(Clip(2.0f), 1.0f, true, true);
  manager->PlayMusic(Clip(5.0f), 1.0f, true, true);
  engine.StepFrames(120);
  const std::uint64_t before = cacao::bench::AllocationCount();
  for (auto _ : state) engine.Step(cacao::Engine::kHeadlessFrame);
  state.counters["allocs/frame"] =
      static_cast<double>(cacao::bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  std::filesystem::remove_all(data);
}
BENCHMARK(FrameWithMusicAndTracks);

}  // namespace

BENCHMARK_MAIN();
