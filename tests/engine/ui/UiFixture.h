/*
 * Gives UI tests a world with one canvas, a way to place boxes on it and a way to name what a
 * screen point hits. A test builds with Box, asks with NameAt and steps time with Frame, all on
 * the same world. Probe writes the events it receives to a log that the test owns.
 */
#pragma once

#include "engine/core/World.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {

// Logs every pointer event it gets as "name:event".
class Probe : public engine::Behaviour,
              public engine::IPointerDownHandler,
              public engine::IPointerUpHandler,
              public engine::IPointerClickHandler,
              public engine::IBeginDragHandler,
              public engine::IDragHandler,
              public engine::IEndDragHandler,
              public engine::IDropHandler {
public:
    // Only a pointer is kept, so the log must outlive the probe. Several probes can share one log,
    // which then shows the order of events between objects.
    explicit Probe(std::vector<std::string>& log) : _log(&log) {}
    void OnPointerDown(engine::PointerEventData&) override { Add("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Add("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Add("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Add("begin"); }
    void OnDrag(engine::PointerEventData&) override { Add("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Add("end"); }
    void OnDrop(engine::PointerEventData&) override { Add("drop"); }

private:
    void Add(const char* event) { _log->push_back(gameObject().name() + ":" + event); }
    std::vector<std::string>* _log;
};

// A world with a screen-filling canvas; boxes are placed by screen rectangle.
class UiTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    engine::EventSystem& events() { return engine::EventSystem::current(); }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) world.Step(FRAME);
    }
    // An image at (x, y) with size (w, h) in its parent's space, from the parent's bottom-left.
    engine::GameObject& Box(engine::GameObject& parent, std::string name, engine::Rect r) {
        auto& image = builder.Image(parent, std::move(name), engine::Color::White(),
                                    engine::Anchored({0, 0}, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height}));
        return image.gameObject();
    }
    // A miss gives "-" instead of a null, so tests can compare plain strings and a failure prints
    // readably.
    std::string NameAt(engine::Vector2 p) {
        engine::GameObject* hit = events().RaycastTop(p);
        return hit ? hit->name() : "-";
    }

    // The order of these members matters: the canvas is made by the builder while the fixture is
    // constructed, so the world and the builder must already exist.
    engine::World world;
    engine::TemplateBuilder builder;
    engine::GameObject& canvas = builder.Canvas("Canvas");
};

}  // namespace uitest
