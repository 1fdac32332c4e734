<h3 class="history_caption">Batting Stats</h3>
<table class="history_table">
