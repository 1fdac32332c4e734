<h2>League Transactions: transactions trade block</h2>
<p>The players other clubs offer.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
