// Program entry of Fenwold Baseball.
int main() { return 0; }
