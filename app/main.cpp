// Program entry: hands over to the start-up procedure.
int main() { return 0; }
