// Linked with one whole layer and the layers below it: the build stops here when a layer uses
// one above it.
int main() {
    return 0;
}
