// Registers the system's scenes and templates with the engine.
// The system's scenes are added here as they are built.
namespace game {
void RegisterGameContent() {}
}  // namespace game
