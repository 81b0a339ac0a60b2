/*
 * Keeps a row of MaxStars copies of the template under its own object and shows a level by
 * switching the first ones active. Changing the maximum rebuilds the row with every star off, so
 * the current count has to be set after it.
 */
#include "ui/windows/factory/UIBuildingStars.h"

#include "framework/scene/TransformExtensions.h"
#include "host/scene/Scene.h"

namespace grellan {

void UIBuildingStars::OnCreated()
{
    // A window fills itself before its contents are created.
    if (InstantiateOnStart && _stars.empty())
        InstantiateStars();
}

void UIBuildingStars::InstantiateStars()
{
    TransformExtensions::DestroyChildren(Object());
    _stars.clear();
    for (int i = 0; i < MaxStars; ++i)
        _stars.push_back(Instantiate(ItemStarTemplate, &Object()));
    SetCurrentStars(0);
}

void UIBuildingStars::SetMaxStars(int maxStars)
{
    MaxStars = maxStars;
    InstantiateStars();
}

void UIBuildingStars::SetCurrentStars(int current)
{
    // With five stars and a current of 3, indexes 0 to 2 go on and 3 and 4 off.
    for (int i = 0; i < std::ssize(_stars); ++i)
        _stars[i]->SetActive(i < current);
}

void UIBuildingStars::ProgressStar()
{
    const auto next = std::ranges::find_if(_stars, [](const auto& star) { return !star->IsActive(); });
    if (next != _stars.end())
        (*next)->Activate();
}

} // namespace grellan
