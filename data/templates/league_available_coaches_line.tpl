<tr class="[%CLASS]"><td class="name"><a href="../coaches/coach_[%Coach_ID].html">[%Coach_Name]</a></td><td>[%Pos]</td><td class="value">[%Age]</td><td class="value">[%Experience]</td></tr>
