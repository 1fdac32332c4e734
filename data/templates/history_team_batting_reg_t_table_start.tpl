<h3 class="history_caption">Seasons</h3>
<table class="history_table">
