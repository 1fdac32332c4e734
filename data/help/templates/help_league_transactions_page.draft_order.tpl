<h2>League Transactions: draft order</h2>
<p>The order of the draft.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
