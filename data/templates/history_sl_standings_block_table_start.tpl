<table class="history_table" data-league="[%League_ID]" data-sub-league="[%Sub_League_ID]" data-division="[%Division_ID]">
<tr class="history_head"><td class="history_th history_l">[%Division_Name]</td><td class="history_th">W</td><td class="history_th">L</td><td class="history_th">PCT</td><td class="history_th">GB</td><td class="history_th">R</td><td class="history_th">RA</td></tr>
