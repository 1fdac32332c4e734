<h3 class="history_caption">Final Standings</h3>
<table class="history_table">
