#include "core/pieces/ComponentController.h"
#include "core/pieces/Item.h"
#include "core/pieces/ItemTarget.h"
#include "core/rules/Reactor.h"
#include "engine/scene/Class.h"

namespace driver {
namespace {

using namespace engine;
using namespace orvex;

/// For test scenes: brings the rules and pieces below it to life, without a level. It stands in for the inventory too,
/// by using a tapped item on whichever target takes it.
class PieceYard : public Component {
public:
    static void Describe(Class<PieceYard>& c) { c.Requires<ComponentController>(); }

protected:
    void Started() override {
        Object& yard = GetObject();
        ComponentController& controller = *yard.Get<ComponentController>();
        for (BaseComponent* piece : yard.GetAllInTree<BaseComponent>(Hidden::Include)) controller.AddComponent(piece);
        for (Reactor* reactor : yard.GetAllInTree<Reactor>(Hidden::Include)) reactor->Init();
        for (Item* item : yard.GetAllInTree<Item>(Hidden::Include)) {
            item->GetDispatcher()->AddListener(this, &PieceYard::OnItemAction);
        }
        controller.Init();
        controller.ActivateComponents(true);
    }

private:
    void OnItemAction(Dispatcher& sender, ActionEventType type, const ActionData&) {
        if (type != ActionEventType::PointerUp) return;
        Item* item = sender.GetObject().Get<Item>();
        item->Collected();
        item->GetObject().SetActive(false);
        for (ItemTarget* target : GetObject().GetAllInTree<ItemTarget>()) target->CanPlaceItem(item);
    }
};

ENGINE_CLASS(PieceYard);

}  // namespace
}  // namespace driver
