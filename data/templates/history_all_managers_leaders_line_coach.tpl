<tr class="[%CLASS]"><td class="history_l"><a href="../coaches/coach_[%Coach_ID].html">[%Coach_Name]</a></td><td>[%VALUE]</td></tr>
