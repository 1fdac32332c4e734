<h3 class="history_caption">[%Title]</h3>
<table class="history_table">
