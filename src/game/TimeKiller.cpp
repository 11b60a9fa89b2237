/*
 * Schedules its object's destruction on enabling, with the delay taken from lifeTime at that
 * moment.
 */
#include "game/TimeKiller.h"

#include "engine/content/FieldList.h"

namespace kurokumo {

void TimeKiller::Describe(engine::FieldList<TimeKiller>& fields) { fields.field("lifeTime", &TimeKiller::lifeTime); }

void TimeKiller::OnEnable() { Destroy(gameObject(), lifeTime); }

}  // namespace kurokumo
