/*
 * Registers the custom candy classes with the class registry: the pot and the icon classes in one
 * call, the window with its shape buttons and drop zone in another.
 */
#include "ui/windows/candy/CandyClasses.h"

#include "host/data/ClassRegistry.h"
#include "ui/windows/candy/UICustomCandyIngredientDrop.h"
#include "ui/windows/candy/UIItemCustomCandyShape.h"
#include "ui/windows/candy/UIWindowCustomCandy.h"
#include "world/candy/CustomCandyPot.h"
#include "world/candy/CustomProductIcon.h"
#include "world/candy/IconGenerator.h"

namespace grellan {

void RegisterCandyClasses()
{
    ClassRegistry::Add<CustomCandyPot, CustomProductIcon, IconGenerator>();
    ClassRegistry::Add<UIWindowCustomCandy, UIItemCustomCandyShape, UICustomCandyIngredientDrop>();
}

} // namespace grellan
