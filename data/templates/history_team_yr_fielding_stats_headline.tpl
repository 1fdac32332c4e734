<tr class="history_head"><th class="history_l">Player</th><th>Age</th><th>Inn</th><th>GS</th><th>G</th><th>PO</th><th>A</th><th>E</th><th>DP</th><th>PCT</th><th>CS% / RF</th></tr>
