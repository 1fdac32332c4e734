<h3 class="history_caption">Players</h3>
<table class="history_table">
