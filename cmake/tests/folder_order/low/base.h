#pragma once
// The lower folder of the fixture.

int base();
