// The characters side of the heads-up display: the button that opens the characters menu through
// the modal popup queue, and the menu's close button that ends its turn.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/Controller.h"
#include "game/scene/SoundController.h"
#include "game/services/Analytics.h"
#include "game/ui/CharactersMenu.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/InterfacePanels.h"
#include "game/ui/MenuParts.h"

namespace game {

// The menu stands among the popups, over their dimmer.
void HeadsUpDisplay::BindCharacters(engine::GameObject& hud) {
    engine::GameObject& popupsRoot = MenuPart<engine::RectTransform>(hud, "Popups").GetGameObject();
    engine::GameObject* panel = InterfacePanels::Build(GetScene(), "characters_menu", &popupsRoot);
    charactersMenu = &CharactersMenu::Bind(*panel, *InterfacePanels::Template(GetScene(), "character_tile"));
    charactersMenu->close->onClick.AddListener([this] { CloseCharacters(); });
    AddMenuButton("Characters", "icon_characters").onClick.AddListener([this] { OpenCharacters(); });
}

void HeadsUpDisplay::SetCharacterFigures(engine::GameObject* human, engine::GameObject* cat) {
    charactersMenu->SetFigures(human, cat);
}

void HeadsUpDisplay::OpenCharacters() {
    if (charactersRequested) return;
    charactersRequested = true;
    popups.Request([this](PopupQueue::Closed closed) {
        charactersClosed = std::move(closed);
        if (Controller::sound) Controller::sound->PlayOpenMenu();
        charactersMenu->Show();
    });
    Analytics::SendCharacterButtonClick();
}

void HeadsUpDisplay::CloseCharacters() {
    if (!charactersMenu->IsShown()) return;
    if (Controller::sound) Controller::sound->PlayCloseMenu();
    charactersMenu->Close();
    charactersRequested = false;
    PopupQueue::Closed closed = std::move(charactersClosed);
    charactersClosed = nullptr;
    if (closed) closed();
}

}  // namespace game
