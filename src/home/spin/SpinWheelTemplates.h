#pragma once

namespace engine {
class GameObject;
class TemplateBuilder;
}  // namespace engine

namespace game {

class SpinWheelPanel;

// The spin-wheel panel with its two wheels, and the two reward pop-ups.
void RegisterSpinWheelTemplates();

namespace spinwheelui {
// One wheel with its eight segments and buttons under parent (SpinWheelWheelTemplate.cpp).
engine::GameObject& BuildWheel(engine::TemplateBuilder& b, engine::GameObject& parent, SpinWheelPanel& panel, bool vip);
void RegisterPopUpTemplates();
}  // namespace spinwheelui

}  // namespace game
