<table class="history_table" data-league="[%League_ID]" data-sub-league="[%Sub_League_ID]" data-division="[%Division_ID]">
<tr class="history_head"><th class="history_l">[%Division_Name]</th><th>W</th><th>L</th><th>PCT</th><th>GB</th><th>R</th><th>RA</th></tr>
