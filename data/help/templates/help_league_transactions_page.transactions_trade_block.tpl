<h2>League Transactions: transactions trade block</h2>
<p>The players other clubs offer.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
