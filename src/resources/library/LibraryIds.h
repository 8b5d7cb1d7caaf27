#pragma once

#define IDR_ONLINE_HELP 20050
