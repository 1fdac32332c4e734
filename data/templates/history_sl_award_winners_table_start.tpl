<h3 class="history_caption">Award Winners</h3>
<table class="history_table">
