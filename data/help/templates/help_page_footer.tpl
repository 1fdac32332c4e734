<p class="hnav">Press F1 on any screen, tab or dialog for its help. Links in a help page lead to related pages; Back and Forward walk the pages seen in this window.</p>
