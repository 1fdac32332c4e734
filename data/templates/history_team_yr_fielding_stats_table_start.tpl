<h3 class="history_caption">[%POSITION]</h3>
<table class="history_table">
