/*
 * Numbers the two strings that the tab strip tests give to axis tabs.
 */
#pragma once

#define IDS_TEST_GROUP_AXIS 30101
#define IDS_TEST_DATA_AXIS  30102
