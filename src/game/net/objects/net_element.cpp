/*
 * Keeps one shared list of server-numbered elements, which is pruned of empty entries before a
 * lookup. An element enters it through registerNetElementByID or through its own onStart. Models
 * come later, through a helper component that asks NetGame each frame until the model is ready.
 */
#include "game/net/objects/net_element.h"

#include "game/net/net_game.h"
#include "game/net/objects/net_model.h"

namespace skerry::game {

Ref<NetElement> NetElement::getNetElementByID(int netID) {
    removeNullElements();
    const auto found = std::ranges::find(netElems, netID, &NetElement::netElementID);
    return found == netElems.end() ? nullptr : *found;
}

Ref<NetElement> NetElement::registerNetElementByID(int netID) {
    if (const Ref<NetElement> existing = getNetElementByID(netID)) return existing;
    const Ref<NetElement> element = Object::create(format("Element{}", netID))->add<NetElement>();
    element->netElementID = netID;
    netElems.push_back(element);
    return element;
}

void NetElement::removeNullElements() {
    std::erase_if(netElems, [](const Ref<NetElement>& element) { return !element; });
}

void NetElement::setElementModel(int modelId) {
    object()->add<NetElementModelSetter>()->modelIndex = modelId;
}

void NetElement::onStart() {
    removeNullElements();
    // An element made by registerNetElementByID may be in the list already, and must not be added
    // twice.
    if (std::ranges::count(netElems, this, &Ref<NetElement>::get) == 0) netElems.emplace_back(this);
}

void NetElement::describe(Fields<NetElement>& fields) {
    fields.add("netElementID", &NetElement::netElementID);
}

void NetElementModelSetter::onUpdate() {
    if (!model && NetGame::Singleton) model = NetGame::Singleton->findModelForID(modelIndex);
    if (!model || !model->isReady()) return;
    // The model's cached object is kept inactive, so the copy has to be switched on.
    model->instantiateModel(*object())->setActive(true);
    setEnabled(false);
    destroy();
}

}  // namespace skerry::game
