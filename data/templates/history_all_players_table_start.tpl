<table class="history_table">
<tr class="history_head"><th>Letter</th><th class="history_l">Most valuable players</th></tr>
