<h3 class="history_caption">All-Stars</h3>
<table class="history_table">
