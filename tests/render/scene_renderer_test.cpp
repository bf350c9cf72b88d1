// The renderer against a GL that draws nothing and records what it is asked:
// every shader program starts at creation; where the renderer asks whether
// programs are built (KHR_parallel_shader_compile, or a fence after each
// link), a frame whose programs are not built is not drawn and is drawn once
// they are; elsewhere a frame waits for them; with multisampled buffers of
// its own, every frame, with boxes or only widgets, is drawn into them and
// resolved.
#include "engine/render/scene_renderer.h"

#include <GLES2/gl2ext.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/headless/host.h"
#include "engine/headless/loop.h"

namespace velquor::render {
namespace {

// GL names the fake hands out, from well above 0 (the window's framebuffer).
constexpr GLuint kFirstId = 100;

// What the fake GL was asked, and what it answers: one for the test
// program, as the renderer takes its GL functions as plain pointers.
struct FakeGl {
  bool programsBuilt = false;  // GL_COMPLETION_STATUS_KHR, and every fence signalled
  int builtAsked = 0;
  int programsLinked = 0;
  int clears = 0;
  int draws = 0;
  int blits = 0;
  std::vector<GLuint> framebuffersBound;
  GLuint lastId = kFirstId;
};
FakeGl fake;

void makeIds(GLsizei n, GLuint* ids) {
  for (GLsizei i = 0; i < n; ++i) ids[i] = ++fake.lastId;
}

// Every other function does nothing and answers zero.
template <typename Function>
struct Stub;
template <typename Result, typename... Arguments>
struct Stub<Result (*)(Arguments...)> {
  static Result call(Arguments...) { return Result(); }
};

void* asked(auto function) { return reinterpret_cast<void*>(+function); }

const std::map<std::string, void*> recorded = {
    {"glGenBuffers", asked(makeIds)},
    {"glGenFramebuffers", asked(makeIds)},
    {"glGenRenderbuffers", asked(makeIds)},
    {"glGenTextures", asked(makeIds)},
    {"glGenVertexArrays", asked(makeIds)},
    {"glCreateShader", asked([](GLenum) { return ++fake.lastId; })},
    {"glCreateProgram", asked([] { return ++fake.lastId; })},
    {"glLinkProgram", asked([](GLuint) { ++fake.programsLinked; })},
    {"glGetShaderiv", asked([](GLuint, GLenum, GLint* value) { *value = GL_TRUE; })},
    {"glGetProgramiv", asked([](GLuint, GLenum name, GLint* value) {
       if (name == GL_COMPLETION_STATUS_KHR) ++fake.builtAsked;
       *value = name == GL_COMPLETION_STATUS_KHR ? fake.programsBuilt : GL_TRUE;
     })},
    {"glFenceSync", asked([](GLenum, GLbitfield) { return reinterpret_cast<GLsync>(++fake.lastId); })},
    {"glGetSynciv", asked([](GLsync, GLenum name, GLsizei, GLsizei*, GLint* value) {
       ++fake.builtAsked;
       *value = name == GL_SYNC_STATUS && fake.programsBuilt ? GL_SIGNALED : GL_UNSIGNALED;
     })},
    {"glGetIntegerv", asked([](GLenum name, GLint* value) { *value = name == GL_MAX_SAMPLES ? 4 : 4096; })},
    {"glBindFramebuffer", asked([](GLenum, GLuint id) { fake.framebuffersBound.push_back(id); })},
    {"glBlitFramebuffer",
     asked([](GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum) { ++fake.blits; })},
    {"glClear", asked([](GLbitfield) { ++fake.clears; })},
    {"glDrawElements", asked([](GLenum, GLsizei, GLenum, const void*) { ++fake.draws; })},
    {"glDrawElementsInstanced", asked([](GLenum, GLsizei, GLenum, const void*, GLsizei) { ++fake.draws; })},
};

void* fakeGlFunction(const char* name) {
  if (const auto found = recorded.find(name); found != recorded.end()) return found->second;
#define VELQUOR_GL_STUB(UPPER, Name) \
  if (std::strcmp(name, "gl" #Name) == 0) return reinterpret_cast<void*>(&Stub<PFNGL##UPPER##PROC>::call);
  VELQUOR_GL_FUNCTIONS(VELQUOR_GL_STUB)
#undef VELQUOR_GL_STUB
  return nullptr;
}

std::vector<unsigned char> font() {
  std::ifstream in(VELQUOR_FONT_PATH, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

platform::TileSet oneTile() {
  return {.count = 1, .size = 1, .draw = [] { return std::vector<unsigned char>(4, 255); }};
}

// A screen with a line of text, and with `boxes` a box in front of the camera.
struct SceneRendererTest : ::testing::Test {
  void SetUp() override { fake = {}; }

  void showScene(bool boxes) {
    const std::string name = boxes ? "Box" : "Text";
    engine.addScene(name, [boxes](platform::Scene& s) {
      auto& eye = s.createObject("camera");
      eye.setLocalPosition({0, 0, -10});
      s.setMainCamera(eye.addComponent<platform::Camera>(40));
      auto& text = s.createObject("text").addComponent<platform::Label>("Velquor");
      text.rect = {0, 0, 400, 100};
      if (boxes) s.createObject("box").addComponent<platform::Renderer>();
    });
    engine.resize(kScreen);
    engine.loadScene(name);
    clock.frame();
  }

  std::unique_ptr<SceneRenderer> create(const RenderTarget& target) {
    std::string error;
    auto renderer = SceneRenderer::create(fakeGlFunction, target, font(), oneTile(), error);
    EXPECT_TRUE(renderer) << error;
    return renderer;
  }

  DrawResult draw(SceneRenderer& renderer) {
    std::string error;
    const DrawResult result = renderer.draw(engine, kScreen, error);
    EXPECT_EQ(error, "");
    return result;
  }

  static constexpr platform::Vec2 kScreen{720, 1280};
  engine::HeadlessHost host;
  engine::SettingsStore store;
  engine::Engine engine{host, store};
  engine::VirtualClock clock{engine};
};

TEST_F(SceneRendererTest, EveryProgramStartsAtCreationWhereFramesAskWhetherBuilt) {
  for (const ProgramChecks checks : {ProgramChecks::completionStatus, ProgramChecks::fence}) {
    fake = {};
    create({.programChecks = checks});
    EXPECT_EQ(fake.programsLinked, 4) << "the shapes', the text's, the swatches' and the cubes'";
  }
}

TEST_F(SceneRendererTest, WhereChecksWaitTheFirstFrameWaitsForItsProgramOnly) {
  showScene(false);
  auto renderer = create({});
  EXPECT_EQ(fake.programsLinked, 2) << "the shapes' and the text's";
  EXPECT_EQ(draw(*renderer), DrawResult::drawn);
  EXPECT_EQ(fake.programsLinked, 2);
  EXPECT_EQ(draw(*renderer), DrawResult::drawn);
  EXPECT_EQ(fake.programsLinked, 4) << "the others once the first frame is on its way";
}

TEST_F(SceneRendererTest, AFrameWhoseProgramsAreBuildingIsDrawnOnceTheyAreBuilt) {
  for (const ProgramChecks checks : {ProgramChecks::completionStatus, ProgramChecks::fence})
    for (const bool boxes : {false, true}) {
      SCOPED_TRACE(std::string(checks == ProgramChecks::fence ? "fences, " : "completion status, ") +
                   (boxes ? "with a box" : "text only"));
      fake = {};
      showScene(boxes);
      auto renderer = create({.programChecks = checks});
      EXPECT_EQ(draw(*renderer), DrawResult::programsBuilding);
      EXPECT_EQ(draw(*renderer), DrawResult::programsBuilding) << "asked again, still building";
      EXPECT_EQ(fake.clears + fake.draws, 0) << "the window keeps what it shows";
      EXPECT_GE(fake.builtAsked, 2);

      fake.programsBuilt = true;
      EXPECT_EQ(draw(*renderer), DrawResult::drawn);
      EXPECT_EQ(fake.clears, 1);
      EXPECT_EQ(fake.draws, boxes ? 2 : 1) << "the box, then the text";
    }
}

TEST_F(SceneRendererTest, WhereChecksWaitAFrameWaitsForItsPrograms) {
  showScene(true);
  auto renderer = create({});
  EXPECT_EQ(draw(*renderer), DrawResult::drawn);
  EXPECT_EQ(fake.builtAsked, 0);
  EXPECT_EQ(fake.draws, 2);
}

TEST_F(SceneRendererTest, EveryFrameIsDrawnIntoTheMultisampledBuffers) {
  showScene(false);
  auto renderer = create({.ownMultisampling = true, .drawable = kScreen});
  // The buffers are made at creation, their framebuffer left unbound.
  ASSERT_FALSE(fake.framebuffersBound.empty());
  const GLuint multisampled = fake.framebuffersBound.front();
  EXPECT_NE(multisampled, 0u);
  EXPECT_EQ(fake.framebuffersBound.back(), 0u);

  // A screen of widgets only: their rounded corners are smoothed too.
  fake.framebuffersBound.clear();
  EXPECT_EQ(draw(*renderer), DrawResult::drawn);
  EXPECT_EQ(fake.draws, 1) << "the text";
  ASSERT_FALSE(fake.framebuffersBound.empty());
  EXPECT_EQ(fake.framebuffersBound.front(), multisampled);
  EXPECT_EQ(fake.blits, 1) << "resolved into the window's";
  EXPECT_EQ(fake.framebuffersBound.back(), 0u);

  // The same renderer on a screen with a box.
  fake.framebuffersBound.clear();
  showScene(true);
  EXPECT_EQ(draw(*renderer), DrawResult::drawn);
  EXPECT_EQ(fake.draws, 3);
  ASSERT_FALSE(fake.framebuffersBound.empty());
  EXPECT_EQ(fake.framebuffersBound.front(), multisampled);
  EXPECT_EQ(fake.blits, 2);
  EXPECT_EQ(fake.framebuffersBound.back(), 0u);
}

}  // namespace
}  // namespace velquor::render
