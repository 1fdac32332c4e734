<table class="history_table">
