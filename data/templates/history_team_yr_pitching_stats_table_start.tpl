<h3 class="history_caption">Pitching Stats</h3>
<table class="history_table">
