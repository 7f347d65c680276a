#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace enginetest {

// A fresh scene and frame loop per test, stepping frames of 1/64 s so time sums stay exact.
class SceneFixture : public ::testing::Test {
 protected:
  static constexpr double DT = 1.0 / 64.0;

  SceneFixture() : app(scene) {}

  void Frames(int count) { app.RunFrames(count, DT); }

  std::vector<std::string> journal;  // outlives the scene: components write to it while it tears down
  engine::Scene scene;
  engine::Application app;
};

// Collects log lines of level EXCEPTION while alive, and keeps them off the console.
class LoggedErrors {
 public:
  LoggedErrors() {
    engine::Log::SetConsoleEnabled(false);
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, const std::string& message) {
      if (level == engine::LogLevel::EXCEPTION) lines.push_back(message);
    });
  }
  ~LoggedErrors() {
    engine::Log::RemoveSink(sink_);
    engine::Log::SetConsoleEnabled(true);
  }
  std::vector<std::string> lines;

 private:
  engine::Log::SinkId sink_;
};

// Writes "<name>.<Hook>" for every hook it receives into a shared journal.
class Recorder : public engine::Cloneable<Recorder> {
 public:
  Recorder(std::vector<std::string>* journal, std::string name) : journal_(journal), name_(std::move(name)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

  std::function<void()> onUpdate;

 private:
  void Note(const char* hook) { journal_->push_back(name_ + "." + hook); }
  std::vector<std::string>* journal_;
  std::string name_;
};

// A component with no behaviour, for owning routines and standing in lists.
class Plain : public engine::Cloneable<Plain> {
 public:
  int value = 0;
};

}  // namespace enginetest
