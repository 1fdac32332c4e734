<table class="history_table">
<tr class="history_head"><th>Year</th><th class="history_l">League</th><th class="history_l">P</th><th class="history_l">C</th><th class="history_l">1B</th><th class="history_l">2B</th><th class="history_l">3B</th><th class="history_l">SS</th><th class="history_l">LF</th><th class="history_l">CF</th><th class="history_l">RF</th></tr>
