/*
 * Checks the text form of input scripts: lines are read into events, events are written back as
 * lines, and a recorded session is played again. The first two tests work on strings through
 * ReadText alone. The last one drives the shared Input object, writes a real file, and compares
 * the live run with its replay as one FrameState text per frame. Input is reset between the
 * passes, because buttons, keys or fingers left over from one would show up in the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/render/Screen.h"
#include "support/TempFolder.h"

namespace cacao {
namespace {

bool ReadText(const std::string& text, InputScript& script, std::string& error) {
  std::istringstream in(text);
  return InputScript::Read(in, script, error);
}

TEST(InputScript, EveryBadLineIsRefusedWithItsNumber) {
  struct Case {
    const char* text;
    // A piece of the message, looked up with find, so the rest of the wording may change.
    const char* error;
  };
  const Case cases[] = {
      {"", "line 1: an input script starts with"},
      {"5 tap 1 2\n", "line 1: an input script starts with"},
      {"cacaoworks-input 2\n", "line 1: an input script starts with"},
      {"cacaoworks-input 1\n\n# c\n0 tap 1 2\n", "line 4: a line starts with its frame"},
      {"cacaoworks-input 1\nten tap 1 2\n", "line 2: a line starts with its frame"},
      {"cacaoworks-input 1\n99999999999999999999 tap 1 2\n", "line 2: a line starts with its frame"},
      {"cacaoworks-input 1\n5 tap 1 2\n4 tap 1 2\n", "line 3: frame 4 comes after frame 5"},
      {"cacaoworks-input 1\n5\n", "line 2: the frame needs an event"},
      {"cacaoworks-input 1\n5 jump 1 2\n", "line 2: \"jump\" is not an event"},
      {"cacaoworks-input 1\n5 tap 1\n", "line 2: tap is missing its arguments"},
      {"cacaoworks-input 1\n5 tap 1 2 3\n", "line 2: more words than tap takes"},
      {"cacaoworks-input 1\n5 tap 1081 2\n", "line 2: the point needs X from 0 to 1080"},
      {"cacaoworks-input 1\n5 move nan 2\n", "line 2: the point needs"},
      {"cacaoworks-input 1\n5 move -1 2\n", "line 2: the point needs"},
      {"cacaoworks-input 1\n5 move 1 2x\n", "line 2: the point needs"},
      {"cacaoworks-input 1\n5 press 8 1 2\n", "line 2: needs a mouse button from 0 to 7"},
      {"cacaoworks-input 1\n5 touch-down -1 1 2\n", "line 2: needs a finger number"},
      {"cacaoworks-input 1\n5 wheel inf\n", "line 2: wheel needs a number of steps"},
      {"cacaoworks-input 1\n5 wheel 1001\n", "line 2: wheel needs a number of steps"},
      {"cacaoworks-input 1\n5 key-down Enter\n", "line 2: \"Enter\" is not a key"},
      {"cacaoworks-input 1\n5 focus-lost now\n", "line 2: more words than focus-lost takes"},
      {"cacaoworks-input 1\n5 end\n6 tap 1 2\n", "line 3: nothing may follow the end line"},
      {"cacaoworks-input 1\n5 end 6\n", "line 2: end takes nothing after it"},
      {"cacaoworks-input 1\n5 tap 1 2\n\n5 end\n",
       "line 4: the end line's frame 5 comes before the last tap's release"},
      {"cacaoworks-input 1\n1000000000 tap 1 2\n", "line 2: a tap needs a frame after it"},
  };
  for (const Case& c : cases) {
    InputScript script;
    std::string error;
    // A good script goes in first, so that the failed read below has something to leave alone.
    ASSERT_TRUE(ReadText("cacaoworks-input 1\n3 tap 5 5\n", script, error));
    EXPECT_FALSE(ReadText(c.text, script, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    // Three is the move, press and release of the good script's tap. A read that cleared the
    // script before failing would give 0.
    EXPECT_EQ(script.events().size(), 3u) << "a refused script keeps nothing: " << c.text;
  }
}

TEST(InputScript, LinesReadBackAsTheSameEventsAndATapIsAPressAndAReleaseAFrameLater) {
  InputScript script;
  std::string error;
  // The first event line mixes leading spaces, a tab, trailing spaces and a carriage return, none
  // of which may end up in a word or count as an extra one.
  ASSERT_TRUE(
      ReadText("cacaoworks-input 1\n"
               "  7\ttap 540 960.25  \r\n"
               "7 wheel -1.5\n"
               "9 touch-move 12 0 1920\n"
               "9 key-up RightShift\n"
               "9 focus-lost\n",
               script, error))
      << error;
  const std::vector<InputEvent>& events = script.events();
  // The tap gives three events and the other four lines one each.
  ASSERT_EQ(events.size(), 7u);
  EXPECT_EQ(events[0].kind, InputEventKind::Move);
  EXPECT_EQ(events[1].kind, InputEventKind::Press);
  EXPECT_EQ(events[2].kind, InputEventKind::Wheel) << "the wheel of frame 7 comes before the tap's release";
  EXPECT_EQ(events[3].kind, InputEventKind::Release);
  EXPECT_EQ(events[3].frame, 8);
  EXPECT_EQ(events[3].at, glm::vec2(540.0f, 960.25f));
  EXPECT_EQ(script.endFrame(), 9) << "without an end line the last event ends it";

  std::ostringstream written;
  written << InputScript::kHeader << "\n";
  for (const InputEvent& e : events) written << InputScript::Line(e) << "\n";
  // Frame 20 lies well past the last event at 9, so the reread end frame can only have come from
  // the end line.
  written << InputScript::EndLine(20) << "\n";
  InputScript reread;
  ASSERT_TRUE(ReadText(written.str(), reread, error)) << error << "\n" << written.str();
  EXPECT_EQ(reread.events(), events);
  EXPECT_EQ(reread.endFrame(), 20);
}

// What one frame of Input says, to compare a live session with its replay.
std::string FrameState(const Input& input) {
  // Replay and live run are compared by this text alone, so a new kind of input has to be added
  // here before the replay test notices it. Numbers print with the stream's usual six significant
  // digits, which hides tiny rounding differences from scaling points to the script and back.
  std::ostringstream s;
  s << input.mousePosition().x << "," << input.mousePosition().y << " b" << input.GetMouseButton(0)
    << input.GetMouseButtonDown(0) << input.GetMouseButtonUp(0) << input.GetMouseButton(1) << " w"
    << input.mouseScrollDelta() << " k" << input.GetKey(Key::Escape) << input.GetKeyDown(Key::Space);
  for (int t = 0; t < input.touchCount(); ++t) {
    const Touch& touch = input.GetTouch(t);
    s << " t" << touch.fingerId << ":" << touch.position.x << "," << touch.position.y << ":"
      << static_cast<int>(touch.phase);
  }
  return s.str();
}

TEST(InputScript, ARecordedSessionReplaysFrameForFrameOnAScreenOfAnotherSize) {
  test::TempFolder folder("cacao-input-script");
  const std::filesystem::path file = folder / "session.txt";
  Input& input = Input::Current();
  input.Reset();
  // Half the 1080 by 1920 that script points are measured in, so recording has to scale and not
  // just copy.
  Screen::SetSize(540, 960);
  // Frame by frame, what a player did between the frames.
  const std::vector<std::function<void()>> played = {
      [&] {
        input.MouseMove({100, 200});
      },
      [&] {
        input.MouseButton(0, true);
        // The release shows one frame later than the press, which is what the empty step after
        // this one leaves room for.
        input.MouseButton(0, false);  // a press and release within one frame
      },
      [] {},
      [&] {
        input.TouchDown(4, {50, 60});
      },
      [&] {
        input.TouchMove(4, {70, 60});
        input.TouchDown(9, {300, 900});
      },
      [&] {
        input.TouchUp(4, {70, 61});
        input.TouchUp(9, {300, 900});
      },
      [&] {
        input.Wheel(2.0f);
        input.KeyEvent(Key::Space, true);
        input.KeyEvent(Key::Space, false);
      },
      [&] {
        input.MouseButton(1, true);
        // Button 1 and Escape stay down on purpose, so that the lost focus in the next step has
        // something to let go.
        input.KeyEvent(Key::Escape, true);
      },
      [&] { input.FocusLost(); },  // nothing stays held
      [] {},
  };
  std::vector<std::string> live;
  {
    // The recorder lives in this block so that it is gone before the file is read back.
    InputRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(file, error)) << error;
    for (const auto& step : played) {
      // The step comes before BeginFrame because a frame takes in what happened since the one
      // before: played[0] belongs to frame 1, and the tenth step to frame 10, where the end line
      // is expected.
      step();
      input.BeginFrame();
      live.push_back(FrameState(input));
    }
  }
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The mouse was at 100, 200. Doubled that is 200, 400, and the script counts y from the opposite
  // edge: 1920 - 400 = 1520.
  EXPECT_NE(text.find("\n2 press 0 200 1520\n"), std::string::npos) << text;
  std::size_t presses = 0;
  for (std::size_t at = text.find(" press "); at != std::string::npos; at = text.find(" press ", at + 1)) ++presses;
  // The two are button 0 in frame 2 and button 1 in frame 8.
  EXPECT_EQ(presses, 2u) << "a finger's own mouse is not recorded beside the finger:\n" << text;
  EXPECT_NE(text.find("\n10 end\n"), std::string::npos) << text;

  InputScript script;
  std::string error;
  ASSERT_TRUE(InputScript::ReadFile(file.string(), script, error)) << error;
  input.Reset();
  {
    InputScriptPlayer player(script);
    for (std::size_t f = 0; f < played.size(); ++f) {
      // No step is called here; whatever the frame sees comes from the player.
      input.BeginFrame();
      EXPECT_EQ(FrameState(input), live[f]) << "frame " << f + 1 << "\n" << text;
    }
    EXPECT_TRUE(player.finished());
  }
  // On a screen twice the size, the same points of the picture.
  input.Reset();
  Screen::SetSize(1080, 1920);
  {
    InputScriptPlayer player(script);
    input.BeginFrame();
    // The way back for the recorded 200 1520: x stays 200 at this size, and y is 1920 - 1520 =
    // 400.
    EXPECT_EQ(input.mousePosition(), glm::vec3(200, 400, 0));
  }
  // Screen size and Input are shared by the whole process, so later tests would inherit the large
  // screen.
  Screen::SetSize(540, 960);
  input.Reset();
}

}  // namespace
}  // namespace cacao
