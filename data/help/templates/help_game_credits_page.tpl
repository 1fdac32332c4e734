<h2>Credits</h2>
<p>The people who made Fenwold Baseball.</p>
