#include <cstdio>
int main() {
    std::puts("huddle: no scenes are registered; nothing to run");
    return 0;
}
